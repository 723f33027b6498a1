/*
 * Enters each component in its owner's list, if it has one, on construction, and on destruction
 * deletes its own children before leaving that list.
 */
#include "canvas/Classes.h"

#include <algorithm>

TComponent::TComponent(TComponent *owner) : owner_(owner) {
  if (owner_) {
    owner_->components_.push_back(this);
  }
}

TComponent::~TComponent() {
  DestroyComponents();
  if (owner_) {
    auto &siblings = owner_->components_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
}

void TComponent::DestroyComponents() {
  // Last created first; each removes itself from the list as it goes.
  while (!components_.empty()) {
    delete components_.back();
  }
}

// Searches direct children only, not theirs; among equal names the earliest created wins.
TComponent *TComponent::FindComponent(const std::string &name) const {
  for (TComponent *c : components_) {
    if (c->Name == name) {
      return c;
    }
  }
  return nullptr;
}
