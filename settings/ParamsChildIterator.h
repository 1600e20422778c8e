// Walks the children of a node from the second on: the first is taken to be the attributes, as it is in every array.
// The node must not gain or lose children meanwhile.
#pragma once

#include "settings/Params.h"

class ParamsChildIterator {
public:
    explicit ParamsChildIterator(const ParamsPtr& parent)
        : position_(parent->node_->begin()), end_(parent->node_->end())
    {
        next();
    }

    void next()
    {
        if (position_ != end_)
            ++position_;
        current = position_ == end_ ? nullptr : std::make_shared<Params>(position_->second);
    }

    /// Null when the walk has ended.
    ParamsPtr current;

private:
    Tree::iterator position_;
    Tree::iterator end_;
};
