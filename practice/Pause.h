#pragma once

// The pauses of the computer's answer and of the result picture. A pause blocks the one user
// interface thread; the board is painted first, and input made meanwhile waits in the queue
// until the handler that paused has finished.

#include <functional>

//Deliver pending paint, layout and timer events; queued mouse and key input stays queued.
void FlushPaint();

//FlushPaint, then block the thread for ms milliseconds times the pause scale.
void PauseThread(int ms);

//The factor every pause is multiplied by: TOVIK_PAUSE_SCALE from the environment, read once
//(tests set 0), else 1.
double PauseScale();

//Tests: observer called with the unscaled length of every pause before it blocks; an empty
//function removes it.
void SetPauseObserver(std::function<void(int ms)> observer);
