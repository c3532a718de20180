#pragma once
// 問題集's list in words: its columns, a row for each problem, and why it shows no
// list or no best times.

#include <cstddef>
#include <string>
#include <vector>

#include "service/Collection.h"

std::vector<std::string> CollectionHeaders();
// The problem at place k (from 0): the list names it by its place, since the file
// names repeat the size and level of their own columns.
std::vector<std::string> CollectionRow(std::size_t k, const TCollectedProblem& problem);
// Before the folder where no collection was found.
const char* CollectionMissingText();
// Before the reason the record book could not be read; the list opens without best times.
const char* CollectionWithoutRecordsText();
