#pragma once

// Whether the machine can play our sounds. Sounds are a nicety: where the audio back end is
// missing or incomplete the program stays silent instead of handing Qt a player it would crash on.

#include <QString>

//Why voice files cannot be played here (a GStreamer element the media player needs is missing),
//or an empty text when they can. Looked up once per run.
QString VoiceFault();

//Why the short cues cannot be played here (no audio output device), or an empty text.
QString CueFault();

//Write "Tovik: <what> <why>" as one line on standard error, once per what and run.
void ReportSilence(const char* what, const QString& why);
