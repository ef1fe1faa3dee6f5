/*
 * Keeps an elevator's grades, passenger and tag, and tells the world's presenter, if there is one,
 * what to draw. Speeds and positions are scaled by layoutScale_. A newcomer sets the passenger and
 * tag, direction changes place the passenger again or clear the tag, and state is updated even
 * when nothing draws it.
 */
#include "model/TarnTransport.h"

#include "engine/text/Translator.h"

#include <cstdio>

#include "model/TarnPerson.h"
#include "model/TarnWorld.h"

TarnTransport* TarnTransport::create(int32_t speedGrade, int32_t displayGrade) {
    return engine::makeAutoreleased<TarnTransport>(speedGrade, displayGrade);
}

TransportPresenter* TarnTransport::presenter() const {
    return world_ ? world_->getTransportPresenter() : nullptr;
}

// Grades outside 1 to 6, including 0 and negative ones, get the top speed.
float TarnTransport::baseSpeedForGrade(int32_t grade) {
    switch (grade) {
        case 1:
            return 120;
        case 2:
            return 220;
        case 3:
            return 420;
        case 4:
            return 800;
        case 5:
            return 1600;
        case 6:
            return 2400;
        default:
            return 3200;
    }
}

float TarnTransport::getGradeSpeed() const {
    return baseSpeedForGrade(speedGrade_) * layoutScale_;
}
float TarnTransport::getGradeReturnSpeed() const {
    return 2 * baseSpeedForGrade(speedGrade_) * layoutScale_;
}
float TarnTransport::getGradeAcc() const {
    // At four times the speed, full grade speed is reached in a quarter of a time unit, whatever
    // the grade or scale.
    return 4 * baseSpeedForGrade(speedGrade_) * layoutScale_;
}

std::string TarnTransport::nameFromGrade(int32_t grade) {
    switch (grade) {
        case 1:
            // N_ marks the text for translation but returns it untranslated, as is usual with
            // gettext.
            return engine::N_("Basic ELEV");
        case 2:
            return engine::N_("Fantasy ELEV");
        case 3:
            return engine::N_("Sports ELEV");
        case 4:
            return engine::N_("Concept ELEV");
        case 5:
            return engine::N_("Sky ELEV");
        default:
            return engine::N_("Elevator");
    }
}

int32_t TarnTransport::cashNeededForGrade(int32_t grade) {
    switch (grade) {
        case 1:
            return 0;
        case 2:
            return 9;
        case 3:
            return 45;
        case 4:
            return 95;
        case 5:
            return 195;
        default:
            return 200;
    }
}

engine::Vec2 TarnTransport::bodyPosition() const {
    float s = layoutScale_;
    float drop = displayGrade_ == 5 ? 34 * s : 19 * s;
    // At scale 2 this gives {4, 1 - 38 = -37}, or {4, -67} for display grade 5 with its larger
    // drop.
    return {2 * s, (s - 1) - drop};
}

void TarnTransport::switch2Grade() {
    if (auto* p = presenter()) p->showPicture(*this);
    switch2Direction(1);
}

void TarnTransport::setUpSceneObjects() {
    switch2Grade();
    tagVisible_ = false;
    if (auto* p = presenter()) p->tagChanged(*this);
    switch2Direction(1);
    currentSpeed_ = 0;
}

void TarnTransport::switch2Direction(int32_t direction) {
    float s = layoutScale_;
    // The seat is updated before any presenter call, so placement can read it. At scale 2 it is
    // {-6, 84 - 2 = 82}.
    seat_ = {-3 * s, 42 * s - 2 * (s - 1)};
    // Direction -2 clears the tag but keeps the passenger.
    if (direction == -2) {
        tagText_.clear();
        tagVisible_ = false;
        if (auto* p = presenter()) p->tagChanged(*this);
    } else if (direction == 1 || direction == -1) {
        if (passenger_) {
            if (auto* p = presenter()) p->placePassenger(*this, *passenger_, false);
        }
    }
}

void TarnTransport::updateWithNewComer(TarnPerson* person) {
    passenger_ = person;
    // Null empties the cabin but leaves the tag; direction -2 clears that.
    if (!person) return;
    auto* p = presenter();
    person->prepare4Vehicle(true);
    if (p) p->placePassenger(*this, *person, true);
    if (person->isVIP()) {
        tagText_ = engine::tr("VIP");
    } else {
        char buf[16];
        // The tag shows the door number plus 2, so door 3 reads "5".
        std::snprintf(buf, sizeof buf, "%d", person->getTargetDoorNumber() + 2);
        tagText_ = buf;
    }
    tagVisible_ = true;
    if (p) {
        p->tagChanged(*this);
        p->showTaxiNotification(*this);
    }
}
