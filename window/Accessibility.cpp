#include "Accessibility.h"

#include <QWidget>

namespace quorvel {

void DescribeToScreenReaders(QWidget& control, const TControlRow& row, TLanguage language) {
    const bool russian = language == TLanguage::Russian;
    if (const char* name = russian ? row.Spoken.Russian : row.Spoken.English) {
        control.setAccessibleName(QString::fromUtf8(name));
    }
    // Left empty, the description would be the Russian hint in every language.
    const char* description = russian ? row.Hint : row.Spoken.Description;
    control.setAccessibleDescription(QString::fromUtf8(description));
}

} // namespace quorvel
