// What every test includes.
#include "engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
