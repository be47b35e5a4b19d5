/*
 * Checks that an unnamed container gets a name starting with "instance", that inserting past the
 * end throws std::out_of_range, and that a child is found by name.
 */
#include <gtest/gtest.h>

#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"
#include "support/TestRuntime.h"

using namespace rt;

TEST(DisplayTree, UnnamedObjectsGetInstanceNamesAndIndexErrorsAreDetectable) {
    test::TestRuntime t;
    auto c = std::make_shared<Container>();
    EXPECT_EQ(c->name().rfind("instance", 0), 0u);
    EXPECT_THROW(c->addChildAt(std::make_shared<Shape>(), 1), std::out_of_range);
    auto s = std::make_shared<Shape>();
    s->setName("dot");
    c->addChildAt(s, 0);
    EXPECT_EQ(c->childByName("dot"), s);
}
