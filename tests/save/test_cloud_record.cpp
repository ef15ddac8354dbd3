/*
 * Checks two conversions behind a cloud save record: play time from float seconds to whole
 * milliseconds, and a calendar time to text in a culture's layout.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "save/cloud_record.h"

namespace {

TEST(CloudRecord, PlayedTimeIsRoundedToMilliseconds) {
  // 0.0016 s is 1.6 ms and gives 2, so a cast that truncates would fail here.
  EXPECT_EQ(CloudRecord::PlayedTimeMs(500.5f), 500500);
  EXPECT_EQ(CloudRecord::PlayedTimeMs(0.0016f), 2);
  EXPECT_EQ(CloudRecord::PlayedTimeMs(0.f), 0);
  // Converting NaN or infinity straight to an integer is undefined in C++, so such inputs need
  // branches of their own.
  EXPECT_EQ(CloudRecord::PlayedTimeMs(-3.f), 0);
  EXPECT_EQ(CloudRecord::PlayedTimeMs(std::numeric_limits<float>::quiet_NaN()), 0);
  EXPECT_EQ(CloudRecord::PlayedTimeMs(std::numeric_limits<float>::infinity()), INT64_MAX);
}

TEST(CloudRecord, GeneralDateTimeFollowsTheCulture) {
  // tm counts years from 1900 and months from 0, so tm_mon 2 is March.
  std::tm t{};
  t.tm_year = 2024 - 1900;
  t.tm_mon = 2;
  t.tm_mday = 7;
  t.tm_hour = 16;
  t.tm_min = 5;
  t.tm_sec = 9;
  struct Case {
    const char* culture;
    const char* text;
  };
  const Case cases[] = {
      {"en-US", "3/7/2024 4:05:09 PM"},
      {"en-GB", "07/03/2024 16:05:09"},
      {"ru-RU", "07.03.2024 16:05:09"},
      {"de_DE", "07.03.2024 16:05:09"},
      {"es-ES", "07/03/2024 16:05:09"},
      {"ko-KR", "2024-03-07 오후 4:05:09"},
      {"ja-JP", "2024/03/07 16:05:09"},
      {"zh-TW", "2024/3/7 下午 04:05:09"},
      {"C", "03/07/2024 16:05:09"},
  };
  for (const auto& c : cases) EXPECT_EQ(CloudRecord::GeneralDateTime(t, c.culture), c.text) << c.culture;
  t.tm_hour = 0;
  EXPECT_EQ(CloudRecord::GeneralDateTime(t, "en-US"), "3/7/2024 12:05:09 AM");
}

}  // namespace
