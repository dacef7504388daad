// Drops onto a control: which it accepts, and the DropObject event.
#include <QAbstractScrollArea>
#include <algorithm>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>
#include <vector>

#include "framework/ControlEvents.h"
#include "framework/FileType.h"
#include "framework/QtText.h"
#include "framework/RectControl.h"

namespace {

// What one control accepts; watches the widget that Qt delivers drops to.
class DropTarget : public QObject {
 public:
  static inline const QString Name = QStringLiteral("DropTarget");

  DropTarget(RectControl* control, QWidget* receiver) : QObject(receiver), control_(control) {
    setObjectName(Name);
    receiver->setAcceptDrops(true);
    receiver->installEventFilter(this);
  }

  std::vector<Ref<FileType>> fileTypes;
  bool text = false;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::DragEnter:
      case QEvent::DragMove:
        return Offered(*static_cast<QDragMoveEvent*>(e));
      case QEvent::Drop:
        return Dropped(*static_cast<QDropEvent*>(e));
      default:
        return false;
    }
  }

 private:
  // The first dropped file that an accepted type admits, or nil.
  Ref<FolderItem> FirstFile(const QMimeData* data) const {
    for (const QUrl& url : data->urls()) {
      if (!url.isLocalFile()) continue;
      auto file = New<FolderItem>(FromQString(url.toLocalFile()));
      for (const auto& type : fileTypes)
        if (type->Admits(*file)) return file;
    }
    return nullptr;
  }

  // Qt offers dropped files as text too; only real text counts here.
  bool TakesText(const QMimeData* data) const { return text && data->hasFormat(QStringLiteral("text/plain")); }

  // A file is taken here, and only ever copied: a source told that its file was moved
  // may delete it. Text is left to the control's own handling as well.
  bool Offered(QDragMoveEvent& e) {
    if (FirstFile(e.mimeData())) {
      if (!TakeAsCopy(e)) e.ignore();
      return true;
    }
    if (TakesText(e.mimeData())) {
      e.acceptProposedAction();
      return false;
    }
    e.ignore();
    return true;
  }

  bool Dropped(QDropEvent& e) {
    Ref<FolderItem> file = FirstFile(e.mimeData());
    if (!(file ? TakeAsCopy(e) : TakesText(e.mimeData()))) {
      e.ignore();
      return true;
    }
    RaiseLive(control_, &RectControl::DropObject, New<DragItem>(file), static_cast<int32_t>(e.dropAction()));
    return file != nullptr;
  }

  static bool TakeAsCopy(QDropEvent& e) {
    if (!e.possibleActions().testFlag(Qt::CopyAction)) return false;
    e.setDropAction(Qt::CopyAction);
    e.accept();
    return true;
  }

  RectControl* control_;
};

QWidget* DropReceiver(QWidget* widget) {
  if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) return area->viewport();
  return widget;
}

DropTarget* TargetOf(RectControl* control) {
  QWidget* receiver = DropReceiver(control->Widget());
  if (auto* target = dynamic_cast<DropTarget*>(receiver->findChild<QObject*>(DropTarget::Name, Qt::FindDirectChildrenOnly)))
    return target;
  return new DropTarget(control, receiver);
}

}  // namespace

void RectControl::AcceptFileDrop(const String& fileTypeName) {
  Ref<FileType> type = RegisteredFileType(fileTypeName);
  if (!type) return;
  auto& types = TargetOf(this)->fileTypes;
  if (std::find(types.begin(), types.end(), type) == types.end()) types.push_back(type);
}

void RectControl::AcceptTextDrop() { TargetOf(this)->text = true; }
