/*
 * Makes the linker keep the translations resource.
 */
#include "translations/Translations.h"

#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE must not be used inside a namespace.
void EgInitTranslations() { Q_INIT_RESOURCE(translations); }
