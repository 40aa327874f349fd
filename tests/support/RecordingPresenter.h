#pragma once
// A message-box presenter for tests: records every box and answers from a queue.

#include <deque>
#include <vector>

#include "boxes/BoxesEx.h"

namespace eg::test {

class RecordingPresenter final : public TBoxPresenter {
 public:
  RecordingPresenter() : previous_(BoxPresenter()) { SetBoxPresenter(this); }
  ~RecordingPresenter() override { SetBoxPresenter(previous_); }
  RecordingPresenter(const RecordingPresenter&) = delete;
  RecordingPresenter& operator=(const RecordingPresenter&) = delete;

  // Answers for the coming questions, in order; when the queue is empty a question gets
  // DefaultAnswer and a warning or error mrYes.
  void Answer(int modalResult) { answers_.push_back(modalResult); }
  int DefaultAnswer = mrNo;

  int Present(const TBoxRequest& request) override {
    boxes.push_back(request);
    const bool question =
        request.Kind == TBoxKind::YesNo || request.Kind == TBoxKind::YesNoHelp || request.Kind == TBoxKind::YesNoCancel;
    if (!question) return mrYes;
    if (answers_.empty()) return DefaultAnswer;
    const int a = answers_.front();
    answers_.pop_front();
    return a;
  }

  std::vector<TBoxRequest> boxes;

 private:
  TBoxPresenter* previous_;
  std::deque<int> answers_;
};

}  // namespace eg::test
