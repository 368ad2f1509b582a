// The little language of the dialogue script. A line's requirements can send the conversation
// elsewhere, its key clause changes keys and sends commands, and both, like its words, can quote a
// key:
//
//   SHORT T100006 1 100027                     once the key has reached 1, go to line 100027
//   Award reward:hp qty:2, GET T100006 1       a command, then a key change
//   Freeze lasts {:FREEZE:Duration} turns.     a field of a key; "value" when none is named
#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/cml_data.h"

namespace lantern {

class CMLGameKeys;

template <typename Kind>
class DialogueError : public std::runtime_error {
 public:
  explicit DialogueError(const std::string& s = "", std::exception_ptr ex = nullptr)
      : std::runtime_error(s), InnerException(std::move(ex)) {}

  std::exception_ptr InnerException;
};

using InvalidReqDefinitionException = DialogueError<struct InvalidRequirement>;
using InvalidKeyDefinitionException = DialogueError<struct InvalidKey>;
using NoDialogueDefinedException = DialogueError<struct NoDialogue>;

// A key that is missing or negative shows as "[name]". A value may hold placeholders of its own;
// one that keeps quoting itself is given up on.
std::string FillPlaceholders(std::string_view text, const CMLGameKeys& keys);

// Where the first requirement that fails leads. Throws an InvalidReqDefinitionException, naming
// `line_id`, on reaching one that cannot be read.
std::optional<int> FailedRequirement(int line_id, std::string_view clause, const CMLGameKeys& keys);

using CommandSink = std::function<void(const std::vector<std::string>& words)>;

// Carries out the entries in order. Throws an InvalidKeyDefinitionException on reaching an amount
// that is no number.
void ApplyKeyClause(int line_id, std::string_view clause, CMLGameKeys& keys,
                    const CommandSink& send);

// The words after a command's first: "name:text" sets a field, anything else is a loose line.
QZT::cmlData CommandArguments(const std::vector<std::string>& words);

}  // namespace lantern
