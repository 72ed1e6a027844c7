#include "core/filereader.h"
