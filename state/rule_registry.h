// The registry of every rule identity in the engine.
//
// The table is generated at build time by tools/rules/rule_registry.py, which
// reads every call of Rule() in the engine sources (with the helpers, loops
// and tables that give a call its procedure and number). The build stops
// when a call's identity cannot be read, so the registry knows every rule
// that can fire.
#pragma once

#include <span>

namespace kelvor {

struct RuleIdentity {
  const char* procedure;
  int number;
  // Where the identity is given: "folder/file.cpp:line" of the rule, of the
  // helper call or of the table entry that gives its number.
  const char* place;
};

// Every rule identity, sorted by procedure and number.
std::span<const RuleIdentity> RegisteredRules();

}  // namespace kelvor
