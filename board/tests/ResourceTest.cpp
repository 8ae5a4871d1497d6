#include "BoardTestUtil.h"
#include <gtest/gtest.h>
