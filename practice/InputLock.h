#pragma once

// A board handler that may pause the thread, as a scope (see InputLock.cpp).

#include "Practice.h"

class TPractice::TPausingHandler {
public:
  explicit TPausingHandler(TPractice& practice);
  ~TPausingHandler();
  TPausingHandler(const TPausingHandler&) = delete;
  TPausingHandler& operator=(const TPausingHandler&) = delete;

  //Whether this handler was entered while another one was still pausing.
  bool Reentered() const { return !FOuter; }

private:
  TPractice& P;
  bool FOuter;
  bool FHeldAtEntry = false;
};
