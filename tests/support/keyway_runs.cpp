// SPDX-License-Identifier: MIT
// Reading the data file of whole runs: "out" lines of the default run's
// standard output, the "err" line of the domain message, and "answers" rows.
#include "keyway_runs.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace keyway_test {
namespace {

[[noreturn]] void fail(const std::string& where, const std::string& what) {
  throw std::runtime_error(where + ": " + what);
}

// The text with \n, \r and \\ made the characters they stand for.
std::string unescaped(std::string_view text, const std::string& where) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    // The ++i consumes the escaped character, so the second backslash of a pair does not start
    // another escape. A backslash at the very end yields '\0', which matches no escape and fails.
    const char next = i + 1 < text.size() ? text[++i] : '\0';
    if (next == 'n') out += '\n';
    else if (next == 'r') out += '\r';
    else if (next == '\\') out += '\\';
    else fail(where, "a backslash that stands for nothing");
  }
  return out;
}

// The text between the first and the last "|" of rest.
std::string framed(std::string_view rest, const std::string& where) {
  const std::size_t open = rest.find('|');
  const std::size_t close = rest.rfind('|');
  // A single bar is found by both searches, hence close == open. Bars inside the text are kept,
  // and "||" gives an empty text.
  if (open == std::string_view::npos || close == open) fail(where, "a text not between two |");
  return unescaped(rest.substr(open + 1, close - open - 1), where);
}

AnswerSet answer_set_of(std::string_view rest, const std::string& where) {
  const std::size_t open = rest.find('\'');
  // A missing first quote passes npos on to close, so the one check below covers both quotes.
  const std::size_t close = open == std::string_view::npos ? open : rest.find('\'', open + 1);
  if (close == std::string_view::npos) fail(where, "answers not between two '");
  AnswerSet set{where, unescaped(rest.substr(open + 1, close - open - 1), where), false, {}};
  std::string fields(rest.substr(close + 1));
  // Drops a trailing remark. Without one, find gives npos and substr keeps the whole text.
  fields = fields.substr(0, fields.find(" # "));
  std::istringstream words(fields);
  std::string err;
  words >> err;
  if (err != "domain" && err != "-") fail(where, "standard error is neither domain nor -");
  set.domain_message = err == "domain";
  for (std::string value; words >> value;) set.values.push_back(value);
  if (set.values.size() != 7) fail(where, "not the seven values of D, K, H, M, N, Q and R");
  return set;
}

// The lines of text, which ends in a line end.
std::vector<std::string> lines_of(std::string_view text) {
  std::vector<std::string> lines;
  // Characters after the last line end would be dropped.
  for (std::size_t end; (end = text.find('\n')) != std::string_view::npos;) {
    lines.emplace_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  return lines;
}

// The first line that ends in "? " holds the prompts; the lines with " = "
// after it are the report, and the rest are the notes.
Transcript taken_apart(std::string text, const std::string& where) {
  Transcript t;
  const std::vector<std::string> lines = lines_of(text);
  std::size_t i = 0;
  while (i < lines.size() && !lines[i].ends_with("? ")) t.start.push_back(lines[i++]);
  if (i == lines.size()) fail(where, "no line of prompts in the default run");
  for (std::string_view prompts = lines[i++]; !prompts.empty();) {
    // The line itself ends in "? ", so find succeeds on each pass: "A ? B ? " gives "A ? " and
    // then "B ? ".
    const std::size_t end = prompts.find("? ") + 2;
    t.prompts.emplace_back(prompts.substr(0, end));
    prompts.remove_prefix(end);
  }
  for (; i < lines.size() && lines[i].find(" = ") != std::string::npos; ++i) {
    t.labels.push_back(lines[i].substr(0, lines[i].find(" = ")));
  }
  if (t.labels.size() != 7) fail(where, "not seven report lines in the default run");
  t.notes.assign(lines.begin() + static_cast<std::ptrdiff_t>(i), lines.end());
  // The lines were copied out of text, so moving it last leaves the other fields intact.
  t.text = std::move(text);
  return t;
}

KeywayRuns read_runs(const std::string& path) {
  std::ifstream file(path);
  if (!file) fail(path, "cannot be read");
  const std::string name = path.substr(path.find_last_of('/') + 1);
  KeywayRuns runs;
  std::string transcript;
  int number = 0;
  for (std::string line; std::getline(file, line);) {
    // Counted before blank lines and comments are skipped, so the number matches the line in the
    // file.
    const std::string where = name + ":" + std::to_string(++number);
    // In a line without a space, npos + 1 wraps to 0 and rest is the whole line, so even an empty
    // line is in range.
    const std::string_view rest = std::string_view(line).substr(line.find(' ') + 1);
    if (line.empty() || line.starts_with("#")) continue;
    // getline removed the line end and the frame holds none, so one is added; taken_apart relies
    // on it to find the last line.
    if (line.starts_with("out ")) transcript += framed(rest, where) + "\n";
    else if (line.starts_with("err ")) runs.domain_message = framed(rest, where) + "\n";
    else if (line.starts_with("answers ")) runs.answer_sets.push_back(answer_set_of(rest, where));
    else fail(where, "a line that is neither out, err, answers nor a comment");
  }
  // Done after the loop, since the transcript is complete only once every "out" line has been
  // joined in file order.
  runs.transcript = taken_apart(std::move(transcript), name);
  return runs;
}

}  // namespace

const AnswerSet& KeywayRuns::answer_set(std::string_view answers) const {
  for (const AnswerSet& set : answer_sets) {
    // Compares with the unescaped answers, so a caller passes real line ends, not \n as spelled in
    // the file. Of two equal sets, the first is returned.
    if (set.answers == answers) return set;
  }
  throw std::runtime_error("no set of answers \"" + std::string(answers) + "\" in the data file");
}

std::string KeywayRuns::report_line(std::size_t i, std::string_view value) const {
  // The label keeps its blanks, so a label "X  " and the value "1.5" give "X   = 1.5 in". An index
  // past the last label makes at() throw.
  return transcript.labels.at(i) + " = " + std::string(value) + " in";
}

const KeywayRuns& keyway_runs() {
  // Initialised once, even with several threads, and kept until exit, so references into it stay
  // good. If read_runs throws, the next call reads the file again.
  static const KeywayRuns runs = read_runs(KEYWAY_RUNS_PATH);
  return runs;
}

}  // namespace keyway_test
