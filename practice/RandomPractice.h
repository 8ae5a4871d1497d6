#pragma once

// The random choices of practice: how a problem is shown, and the order of a test round.

#include "GoTransform.h"

#include <random>

//A random source seeded from the environment's TOVIK_SEED when it holds a number (so that a
//run can be repeated), otherwise from the system's entropy.
std::mt19937 NewRandomSource();
//One of the eight symmetries when rotate is set (else none), and the colours swapped half of
//the time when swap is set.
TGoTransform DrawTransform(std::mt19937& random, bool rotate, bool swap);
