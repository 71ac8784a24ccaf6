// The form every window is laid out from.

#include "flow/form_layout.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace calvetor {
namespace {

// The set drops duplicates. N distinct indices with smallest 0 and largest N - 1 leave no gap: ten
// stops must be numbered 0 to 9.
TEST(FormLayout, TabOrderGoesThroughEveryTabStopOnce) {
  std::set<int> indices;
  for (const FormItem& item : kFormItems) {
    if (item.tabIndex != kNoTabStop) indices.insert(item.tabIndex);
  }
  // Stops here on a wrong count, before an empty set could be dereferenced below.
  ASSERT_EQ(indices.size(), kTabStopCount);
  EXPECT_EQ(*indices.begin(), 0);
  EXPECT_EQ(*indices.rbegin(), static_cast<int>(kTabStopCount) - 1);
  for (const FormItem* item : TabOrder()) EXPECT_NE(item, nullptr);
}

// The cast takes a position in kControlNames for the Control of that value, so the names must
// stand in the order of the enum.
TEST(FormLayout, EveryControlAppearsOnceAndTakesTheFocus) {
  for (std::size_t i = 0; i < kControlNames.size(); ++i) {
    const auto control = static_cast<Control>(i);
    SCOPED_TRACE(std::string(ControlName(control)));
    EXPECT_EQ(std::count_if(kFormItems.begin(), kFormItems.end(),
                            [&](const FormItem& item) {
                              return item.name == ControlName(control);
                            }),
              1);
    EXPECT_NE(FormItemOf(control).tabIndex, kNoTabStop);
  }
  // Each control was just found to be a tab stop, so equal counts leave none for a label or a
  // frame.
  EXPECT_EQ(kTabStopCount, kControlNames.size());
}

TEST(FormLayout, NamesAreUniqueAndFramesComeBeforeWhatStandsInThem) {
  std::set<std::string_view> seen;
  for (const FormItem& item : kFormItems) {
    SCOPED_TRACE(std::string(item.name));
    EXPECT_TRUE(seen.insert(item.name).second);
    if (item.frame.empty()) continue;
    // `seen` holds just the items up to this one, so a frame listed after its contents fails here.
    EXPECT_TRUE(seen.contains(item.frame));
    const FormItem* frame = FindFormItem(item.frame);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->kind, FormItemKind::Frame);
    // Within its frame, whose caption takes the top.
    EXPECT_LE(item.place.left + item.place.width, frame->place.width);
    EXPECT_LE(item.place.top + item.place.height, frame->place.height);
  }
}

TEST(FormLayout, EveryItemStandsWithinTheWindowsBreadthAndHeight) {
  for (const FormItem& item : kFormItems) {
    if (item.kind == FormItemKind::Picture) continue;  // cut at the edge
    SCOPED_TRACE(std::string(item.name));
    // An item's own place is measured within its frame, so it is converted before it is held
    // against the form's size.
    const TwipRect place = PlaceInForm(item);
    EXPECT_GE(place.left, 0);
    EXPECT_LE(place.left + place.width, kFormWidthTwips);
    EXPECT_LE(place.top + place.height, kFormHeightTwips);
  }
}

// Other numberings without gaps would pass the tests above; this one pins the sequence itself,
// with the two path boxes after the buttons up to "CmdFechar".
TEST(FormLayout, TheTabOrderIsTheOneStaffKnow) {
  std::vector<std::string_view> names;
  for (const FormItem* item : TabOrder()) names.push_back(item->name);
  EXPECT_EQ(names,
            (std::vector<std::string_view>{
                "CmdProcurar1", "CmdProcurar2", "CboExceto",
                "TxtNomeArqDestino", "CmdExecutar", "CmdNovo", "CmdFechar",
                "TxtCaminho1", "TxtCaminho2", "CmdExcluir"}));
}

}  // namespace
}  // namespace calvetor
