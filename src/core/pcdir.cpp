#include "core/pcdir.h"
