#include "core/text.h"

#include <gtest/gtest.h>
