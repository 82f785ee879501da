#include "tools/sample/sample.h"
