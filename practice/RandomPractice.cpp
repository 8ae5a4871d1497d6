// The random choices of practice: a transform for every problem opened, and test rounds in a
// shuffled order.
#include "RandomPractice.h"

#include "Practice.h"

#include <QAction>

#include <algorithm>
#include <cstdlib>

// A number in TOVIK_SEED fixes the seed. Text that ParseDecimal rejects falls through to
// std::random_device.
std::mt19937 NewRandomSource() {
  int seed = 0;
  if (const char* text = std::getenv("TOVIK_SEED"); text != nullptr && ParseDecimal(text, seed))
    return std::mt19937(static_cast<std::mt19937::result_type>(seed));
  std::random_device device;
  return std::mt19937(device());
}

// Each flag draws on its own, and with both off the default transform comes back.
TGoTransform DrawTransform(std::mt19937& random, bool rotate, bool swap) {
  TGoTransform t;
  if (rotate)
    t.Symmetry = std::uniform_int_distribution<int>(0, kSymmetries - 1)(random);
  if (swap)
    t.SwapColours = std::uniform_int_distribution<int>(0, 1)(random) == 1;
  return t;
}

void TPractice::TransformOpenRecord() {
  Transform = {};
  if (!IsProblem())
    return;  // a game record is always shown as it was played
  // value_or evaluates its argument first, so Random advances by a draw even when FixedTransform
  // is set.
  Transform = FixedTransform.value_or(
      DrawTransform(Random, C.Setup_RandomRotate->isChecked(), C.Setup_RandomSwap->isChecked()));
  // An identity transform leaves the record as loaded.
  if (Transform != TGoTransform{})
    TransformRecord(Kernel(), Transform);
}

void TPractice::ShuffleTestRound() {
  TestOrder.clear();
  TestStep = 0;
  // With random order off, TestOrder stays empty and SB_NextGosClick walks the rows in order.
  if (!C.Setup_RandomOrder->isChecked())
    return;
  for (int row = 0; row < GosCount; ++row)
    if (const TGosItem* item = FBrowser->RowItem(row); item != nullptr && item->GosType == kGosProblem)
      TestOrder.push_back(row);
  std::shuffle(TestOrder.begin(), TestOrder.end(), Random);
  // This overwrites the count SetTestState made from GosIndex on, since a shuffled round covers
  // every problem in the folder.
  TestTotal = static_cast<int>(TestOrder.size());
  if (!TestOrder.empty()) {
    GosIndex = TestOrder.front();
    FBrowser->SelectRow(GosIndex);
  }
}

void TPractice::NextInTestOrder() {
  // TestStep indexes the problem being answered. With three entries, step 2 is the last one, and
  // the round ends.
  if (TestStep + 1 >= TestOrder.size()) {
    C.TB_TestAnswer->setChecked(false);
    SetTestState(true);
    return;
  }
  GosIndex = TestOrder[++TestStep];
  StopStudyAndGuess();
  FBrowser->SelectRow(GosIndex);
  OpenGos();
}
