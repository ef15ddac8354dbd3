// The ad objects' event queue: the network's thread pushes, the frame step
// takes, most frames finding it empty.
#include <gtest/gtest.h>

#include <cstdint>
#include <thread>
#include <vector>

#include "screens/ad_slot.h"

namespace {

AdEventRecord Event(uint64_t ad) { return {plat::AdEvent::Loaded, ad, "", std::this_thread::get_id()}; }

TEST(AdEventQueueTest, EventsPushedOnAnotherThreadAreAllTakenOnceInOrder) {
  AdEventQueue q;
  EXPECT_TRUE(q.Take().empty());
  constexpr uint64_t kEvents = 2000;
  std::thread network([&q] {
    for (uint64_t i = 1; i <= kEvents; ++i) q.Push(Event(i));
  });
  std::vector<uint64_t> got;
  // Taking while the other thread pushes; bounded so a lost event fails
  // instead of hanging.
  for (long spins = 0; got.size() < kEvents && spins < 50'000'000; ++spins)
    for (const AdEventRecord& e : q.Take()) got.push_back(e.ad);
  network.join();
  for (const AdEventRecord& e : q.Take()) got.push_back(e.ad);
  ASSERT_EQ(got.size(), kEvents);
  for (uint64_t i = 0; i < kEvents; ++i) ASSERT_EQ(got[i], i + 1);
  EXPECT_TRUE(q.Take().empty()) << "nothing is taken twice";
}

TEST(AdEventQueueTest, TakeAfterATakeOrAfterCloseFindsNothing) {
  AdEventQueue q;
  q.Push(Event(1));
  q.Push(Event(2));
  EXPECT_EQ(q.Take().size(), 2u);
  EXPECT_TRUE(q.Take().empty());
  q.Push(Event(3));
  EXPECT_EQ(q.Take().size(), 1u) << "a push after an empty take is seen";
  q.Push(Event(4));
  q.Close();
  EXPECT_TRUE(q.Take().empty()) << "closing drops what waited";
  q.Push(Event(5));
  EXPECT_TRUE(q.Take().empty()) << "a closed queue takes nothing more";
  EXPECT_TRUE(q.closed());
}

}  // namespace
