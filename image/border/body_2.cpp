// The border-copy bodies of 2-byte elements, every layout and rule.
#include "image/border/copy.h"

ZYL_BORDER_BODIES(template, 2)
