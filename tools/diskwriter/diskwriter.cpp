#include "diskwriter/diskwriter.h"
