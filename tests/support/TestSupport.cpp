#include "support/RecordingPresenter.h"
#include "support/TempDir.h"
