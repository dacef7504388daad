#pragma once
// A named lock shared between the processes of one user. It is held by an open lock
// file, so it ends with its holder, also when the holder crashes or is killed.

#include "framework/Object.h"
#include "framework/Text.h"

class Mutex : public Object {
 public:
  explicit Mutex(const String& name);
  ~Mutex() override;

  // Takes the lock if it is free, without waiting: True when this object holds it.
  // Throws IOException when the lock file cannot be opened.
  bool TryEnter();
  // Releases the lock if this object holds it; otherwise does nothing.
  void Leave();

 private:
  String name_, path_;
  int fd_ = -1;
  bool held_ = false;
};

// The lock file of a mutex name (framework-internal): in the user's runtime folder, the
// name escaped so that it stays a plain file name there.
String _MutexLockPath(const String& name);
