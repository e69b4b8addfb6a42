// Window creation: the captions of the four grids, no selection anywhere.
#pragma once

#include "core/form.h"

namespace tarolin {

void FormCreate(Form& form);

}  // namespace tarolin
