// The settings fuzz target's checks on its kept inputs.
#define LLVMFuzzerInitialize IniExFuzzInitialize
#define LLVMFuzzerTestOneInput IniExFuzzOne
#include "fuzz/IniExFuzz.cpp"
#undef LLVMFuzzerInitialize
#undef LLVMFuzzerTestOneInput

#include "CorpusReplay.h"

TEST(CorpusReplay, SettingsFiles) { EXPECT_GT(eg::test::ReplayCorpus("IniExFuzz", IniExFuzzOne), 3); }
