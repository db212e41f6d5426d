#pragma once

#include "preview/PreviewOptions.h"

namespace pw {

/// Writes the picture, and prints what each part of it cost. Gives 1 when an error was logged on the way.
int RunPreview(const PreviewOptions& options);

} // namespace pw
