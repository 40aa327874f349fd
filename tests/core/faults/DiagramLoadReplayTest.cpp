// The loader fuzz target's checks on its kept inputs: model-saved and damaged diagrams and
// the files that once failed.
#define LLVMFuzzerInitialize DiagramLoadFuzzInitialize
#define LLVMFuzzerTestOneInput DiagramLoadFuzzOne
#include "fuzz/DiagramLoadFuzz.cpp"
#undef LLVMFuzzerInitialize
#undef LLVMFuzzerTestOneInput

#include "CorpusReplay.h"

TEST(CorpusReplay, DiagramFiles) { EXPECT_GT(eg::test::ReplayCorpus("DiagramLoadFuzz", DiagramLoadFuzzOne), 10); }
