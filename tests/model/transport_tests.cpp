/*
 * Checks the elevator car: its name, price and speeds by grade, the position of its body, and the
 * tag that shows where the passenger is going. Lengths and speeds scale with the layout, so those
 * tests run at scales 1 and 2.
 */
#include <gtest/gtest.h>

#include "model/TarnPerson.h"
#include "model/TarnTransport.h"

namespace {

// Grades outside 1 to 6, including 0 and negative ones, share one fallback row. The return speed
// is twice the grade speed and the acceleration four times it: grade 2 at scale 2 gives 440, 880
// and 1760.
TEST(Transport, GradeTable) {
    struct Case {
        int grade;
        const char* name;
        float speed;
        int price;
    } cases[] = {
        {1, "Basic ELEV", 120, 0},    {2, "Fantasy ELEV", 220, 9}, {3, "Sports ELEV", 420, 45},
        {4, "Concept ELEV", 800, 95}, {5, "Sky ELEV", 1600, 195},  {6, "Elevator", 2400, 200},
        {0, "Elevator", 3200, 200},   {7, "Elevator", 3200, 200},  {-1, "Elevator", 3200, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grade);
        EXPECT_EQ(TarnTransport::nameFromGrade(c.grade), c.name);
        EXPECT_EQ(TarnTransport::cashNeededForGrade(c.grade), c.price);
        for (float s : {1.0f, 2.0f}) {
            TarnTransport car(c.grade, 1);
            car.setLayoutScale(s);
            EXPECT_FLOAT_EQ(car.getGradeSpeed(), c.speed * s);
            EXPECT_FLOAT_EQ(car.getGradeReturnSpeed(), 2 * c.speed * s);
            EXPECT_FLOAT_EQ(car.getGradeAcc(), 4 * c.speed * s);
        }
    }
}

TEST(Transport, GradeFiveSitsLower) {
    for (float s : {1.0f, 2.0f}) {
        // Both cars have grade 1 and differ in the second argument alone. At scale 2 the body of
        // the second sits 30 lower.
        TarnTransport four(1, 4), five(1, 5);
        four.setLayoutScale(s);
        five.setLayoutScale(s);
        EXPECT_FLOAT_EQ(four.bodyPosition().y - five.bodyPosition().y, 15 * s);
        EXPECT_FLOAT_EQ(five.bodyPosition().x, 2 * s);
    }
}

TEST(Transport, TagShowsPassengerFloorUntilCleared) {
    TarnTransport car(1, 1);
    EXPECT_EQ(car.getStatus(), TPStatusIdle);
    car.setUpSceneObjects();
    EXPECT_FALSE(car.isTagVisible());
    auto p = engine::RefPtr<TarnPerson>::adopt(new TarnPerson);
    p->setTargetDoorNumber(0);
    car.updateWithNewComer(p.get());
    // The text is the door number plus 2, so door 0 reads "2".
    EXPECT_EQ(car.getTagText(), "2");
    EXPECT_TRUE(car.isTagVisible());
    EXPECT_EQ(car.getPassenger(), p.get());
    car.switch2Direction(-2);
    EXPECT_EQ(car.getTagText(), "");
    EXPECT_FALSE(car.isTagVisible());
    car.switch2Direction(1);
    EXPECT_FALSE(car.isTagVisible()) << "the tag stays empty until the next passenger";
    // The target door is still 0, so the VIP text takes the place of the floor number.
    p->setVipType(VIPTypeFinishConstruction);
    car.updateWithNewComer(p.get());
    EXPECT_EQ(car.getTagText(), "VIP");
    car.removeNewComerReference();
    EXPECT_EQ(car.getPassenger(), nullptr);
}

}  // namespace
