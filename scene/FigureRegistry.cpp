#include "scene/FigureRegistry.h"

#include "model/TarnPerson.h"
#include "scene/PersonNode.h"

void FigureRegistry::add(const TarnPerson& person, PersonNode* node) {
    if (node) {
        nodes_[&person] = node;
    } else {
        nodes_.erase(&person);
    }
}

void FigureRegistry::remove(const TarnPerson& person) {
    nodes_.erase(&person);
}

void FigureRegistry::removeNode(const TarnPerson* person, const PersonNode* node) {
    auto it = nodes_.find(person);
    if (it != nodes_.end() && it->second == node) nodes_.erase(it);
}

PersonNode* FigureRegistry::nodeOf(const TarnPerson* person) const {
    if (!person) return nullptr;
    auto it = nodes_.find(person);
    if (it == nodes_.end()) return nullptr;
    // A person that died while no presenter listened leaves its entry behind; a new person at
    // the same address must not inherit it, so the entry counts only while the person keeps it.
    if (person->getAvatar() != it->second) return nullptr;
    return it->second;
}

AvatarSprite* FigureRegistry::figureOf(const TarnPerson* person) const {
    PersonNode* node = nodeOf(person);
    return node ? node->getFigure() : nullptr;
}
