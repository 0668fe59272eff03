// Work held back until the first window is on the screen.
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "app/after_first_frame.h"

// Nothing runs while no window has been painted; it runs once after the first paint, never again.
TEST(AfterFirstFrame, RunsOnceAfterTheFirstPaint) {
  int runs = 0;
  AfterFirstFrame gate([&runs] { ++runs; }, nullptr);
  QWidget window;
  window.resize(200, 100);
  QCoreApplication::processEvents();
  EXPECT_EQ(runs, 0);
  EXPECT_FALSE(gate.HasRun());

  window.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return runs > 0; }, 2000));
  EXPECT_TRUE(gate.HasRun());
  window.repaint();
  QWidget second;
  second.show();
  QTest::qWait(50);
  EXPECT_EQ(runs, 1);
}
