#pragma once

// Short sound cues from the program's WAVE resources.

#include "ResourceName.h"

#include <QStringView>

//Play the WAVE resource name without blocking; a cue still playing is cut off. Throws
//TResourceError for a name that is not among the resources. Without an audio device, or
//without a running application object, nothing is heard and nothing fails.
void PlayResWave(QStringView name);
