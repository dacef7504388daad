#pragma once
// The way in and out of the process: the entry routine and the start-up sequence.

// The entry routine: sets the framework up, starts the program, runs the event loop.
// Whatever escapes is reported through the framework.
void _Main();

// The start-up sequence, run once during the framework's initialisation, in this order:
void _Startup();
void _InitFileTypes();
void _NewAppInstance();
void _ApplicationAddMenuHandlers();
void _MakeDefaultView();

// After the event loop: the program lets go of its menu bar, then of its file type set.
void _ReleaseModuleObjects();
