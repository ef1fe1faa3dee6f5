#pragma once

#include "engine/base/RefPtr.h"
#include "engine/nodes/Node.h"
#include "model/TarnTransport.h"
#include "scene/TowerMetrics.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine
class GameLayer;

// The drawn elevator car: picture of the display grade, the passenger at the seat and the tag
// with the passenger's floor. Given to the world with TarnWorld::setTransportPresenter by the tower scene.
class CarView : public TransportPresenter {
  public:
    CarView(GameLayer* gameLayer, const TowerMetrics& metrics);
    ~CarView() override;

    // Builds the car's node for `car`, placed at the lobby in the shaft.
    engine::Node* setUpWithCar(TarnTransport& car);
    engine::Node* getNode() const { return node_.get(); }

    void showPicture(TarnTransport& car) override;
    void tagChanged(TarnTransport& car) override;
    void placePassenger(TarnTransport& car, TarnPerson& passenger, bool boarding) override;
    void showTaxiNotification(TarnTransport& car) override;

  private:
    GameLayer* gameLayer_;
    TowerMetrics m_;
    engine::RefPtr<engine::Node> node_;
    engine::Sprite* body_ = nullptr;
    engine::Sprite* tag_ = nullptr;
    engine::LabelTTF* tagLabel_ = nullptr;
};
