#pragma once

#include <cstddef>
#include <unordered_map>

class AvatarSprite;
class PersonNode;
class TarnPerson;

// The scene's own record of which node draws which person, so the scene finds a person's
// figure without asking the model for it. A node enters when it is made for a person and leaves
// when the person goes away or the node is destroyed.
class FigureRegistry {
  public:
    void add(const TarnPerson& person, PersonNode* node);
    // Forgets the person's node.
    void remove(const TarnPerson& person);
    // Forgets the person's entry if it is still this node (a node being destroyed).
    void removeNode(const TarnPerson* person, const PersonNode* node);
    // The node / figure drawing the person, or null.
    PersonNode* nodeOf(const TarnPerson* person) const;
    AvatarSprite* figureOf(const TarnPerson* person) const;
    size_t size() const { return nodes_.size(); }

  private:
    std::unordered_map<const TarnPerson*, PersonNode*> nodes_;  // each node is kept by its person
};
