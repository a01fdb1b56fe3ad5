#pragma once

#include "Controls.h"
#include "Language.h"

class QWidget;

namespace quorvel {

// Tells a screen reader what a control is, in the user's language: its name, and as its
// description the hint in Russian or an English rendering of the hint in English.
void DescribeToScreenReaders(QWidget& control, const TControlRow& row, TLanguage language);

} // namespace quorvel
