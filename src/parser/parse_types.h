// The word lists, positions and result lists that every rule node shares.
#pragma once
#include <string>
#include <tuple>
#include <vector>

// The recognized words of one utterance, in spoken order.
using Words = std::vector<std::string>;
// The place of the next word to consume; the word list's end is the end position.
using Position = Words::const_iterator;
// The places at which a node is asked to begin.
using Starts = std::vector<Position>;
// One parse: its value and the position after the last word it consumed.
template <typename T>
using ResultEntry = std::tuple<T, Position>;
// Every parse of a node; the list owns its values.
template <typename T>
using ResultList = std::vector<ResultEntry<T>>;
