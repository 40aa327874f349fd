#pragma once
// The compiled translations live in a static library: their resource (":/i18n/") is
// registered by hand before the first look at it.
void EgInitTranslations();
