#pragma once

// Registers the program's embedded pictures, cursors and sounds (tovik.qrc) with Qt's resource
// system. Linking tovik_resources already registers them at start-up; call this as well before
// the first lookup when in doubt, since it also keeps a static linker from dropping them.
// Calling it again does nothing.
void TovikInitResources();
