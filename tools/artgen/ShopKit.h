#pragma once

#include "tools/artgen/Canvas.h"

namespace artgen {

// Fittings of the fun, service, restaurant and retail floors, drawn in the room's half-size
// coordinates (see RoomKit.h). x is the left edge; pieces stand on the floor unless a y is given.
namespace room {

// The opaque part of a picture, so a product lands on a shelf with its own bottom edge.
Canvas trimmed(const Canvas& c);

// A row of n bottles standing on y, step apart.
void bottles(Canvas& c, int x, int y, int n, int step);
void neonSign(Canvas& c, int x, int y, int w, int h, Col glow);
void dartboard(Canvas& c, int cx, int cy);
void highTable(Canvas& c, int cx, Col top);
// A glass tank of water at (x, y) on a cabinet that reaches the floor.
void fishTank(Canvas& c, int x, int y, int w, int h);
void fishBowl(Canvas& c, int cx, int bottom, Col fish);
// One bowling lane from x, w wide at the floor, narrowing in perspective up to its pin deck at topY.
void bowlingLane(Canvas& c, int x, int w, int topY);
void ballRack(Canvas& c, int x, int w);
void billiardTable(Canvas& c, int cx, int w);
void cueRack(Canvas& c, int x, int y);
void poolBasin(Canvas& c, int x, int w, int top);
void divingBoard(Canvas& c, int x, int reach);
void lifeguardChair(Canvas& c, int x);
void poolLadder(Canvas& c, int x, int top);
void cauldron(Canvas& c, int cx);
void crystalBall(Canvas& c, int cx, int bottom);
void cinemaSeats(Canvas& c, int x, int n, int bottom, Col col);
void popcornMachine(Canvas& c, int x, int bottom);
void espressoMachine(Canvas& c, int x, int bottom);
void chalkboard(Canvas& c, int x, int y, int w, int h);
void cafeTable(Canvas& c, int cx);
void barberChair(Canvas& c, int x);
void barberPole(Canvas& c, int x, int y);
void hoodDryer(Canvas& c, int x);
void trolley(Canvas& c, int x);
void treadmill(Canvas& c, int x);
void weightBench(Canvas& c, int x);
void dryer(Canvas& c, int x, int bottom);
void vaultDoor(Canvas& c, int cx, int cy, int r);
void tellerWindow(Canvas& c, int x, int y, int w, int h, int number);
void globe(Canvas& c, int x);
void travelPoster(Canvas& c, int x, int y, int w, int h, int kind);
void hospitalBed(Canvas& c, int x, Col blanket);
void ivStand(Canvas& c, int x);
void redCross(Canvas& c, int cx, int cy, int r);
void privacyCurtain(Canvas& c, int x, int w, Col col);
void lightBox(Canvas& c, int x, int y, int w, int h);
// A belt along the top of a counter with coloured plates on it.
void conveyor(Canvas& c, int x, int w, int y);
void noren(Canvas& c, int x, int w, Col col);
void pizzaOven(Canvas& c, int x);
void logPile(Canvas& c, int x);
void hotDogCart(Canvas& c, int x);
void squeezeBottle(Canvas& c, int x, int bottom, Col col);
void wineRack(Canvas& c, int x, int w, int h);
void cakeDome(Canvas& c, int cx, int bottom);
void deckOven(Canvas& c, int x, int y);
void breadRack(Canvas& c, int x, int w, int h);
void juiceDispenser(Canvas& c, int x, int bottom);
void menuPanel(Canvas& c, int x, int y, int w, int h);
void booth(Canvas& c, int x, Col seat, bool faceRight);
void fryer(Canvas& c, int x, int bottom);
void sodaFountain(Canvas& c, int x);
void softServe(Canvas& c, int x, int bottom);
void awning(Canvas& c, int x, int w, int y, Col a, Col b);
void freezer(Canvas& c, int x, int w);
void produceStand(Canvas& c, int x, int w);
void scale(Canvas& c, int cx, int bottom);
void bucket(Canvas& c, int cx, int bottom, Col col);
void flowerBunch(Canvas& c, int cx, int y, Col petal);
void hangingBasket(Canvas& c, int cx, int y);
void tieredStand(Canvas& c, int x, int w);
void slatwall(Canvas& c, int x, int y, int w, int h, Col col);
void wireBin(Canvas& c, int x, int w, int h);
void trophy(Canvas& c, int cx, int bottom);
void jersey(Canvas& c, int x, Col col);
void tvScreen(Canvas& c, int x, int y, int w, int kind);
void towerSpeaker(Canvas& c, int x, int h);
void plinth(Canvas& c, int x, int w, int h);
void priceTag(Canvas& c, int x, int y);
void sideTable(Canvas& c, int x);
void palletRack(Canvas& c, int x, int w, int levels);
void pegboard(Canvas& c, int x, int y, int w, int h);
void ladder(Canvas& c, int x, int h);
void hammerAndSaw(Canvas& c, int x, int y);
void tallBookcase(Canvas& c, int x, int w);
void railLadder(Canvas& c, int x, int top);
void openBook(Canvas& c, int cx, int cy, int w);
void balloon(Canvas& c, int cx, int cy, Col col);
void toyBox(Canvas& c, int x, int y, Col col);
void toyTrain(Canvas& c, int x);
void blocks(Canvas& c, int x);
void grandPiano(Canvas& c, int x);
void amp(Canvas& c, int x, int h);
void instrumentCase(Canvas& c, int x, int y, int w, int h);
void musicNote(Canvas& c, int x, int y, Col col);

}  // namespace room
}  // namespace artgen
