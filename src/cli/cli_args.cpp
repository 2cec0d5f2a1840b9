/*
 * Splits an argument list into positional arguments and named options, and parses integers
 * strictly. The constructor checks every option name and duplicate at once. Text, Int and IntOr
 * then look options up by name and throw CliError when a value is absent or out of range, so
 * commands can read options in any order.
 */
#include "cli/cli_args.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

CliArgs::CliArgs(const std::vector<std::string>& args, const std::vector<std::string>& allowed) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Anything not starting with "--", and "--" alone, is positional. For example, {"x", "--a",
    // "5"} gives the positional "x" and the option a = "5".
    if (a.rfind("--", 0) != 0 || a.size() == 2) {
      m_positional.push_back(a);
      continue;
    }
    const std::string name = a.substr(2);
    if (std::find(allowed.begin(), allowed.end(), name) == allowed.end())
      throw CliError("unknown option --" + name);
    // The next argument is always taken as the value, whatever it looks like, so "--a --b" gives a
    // the value "--b".
    if (i + 1 >= args.size()) throw CliError("option --" + name + " needs a value");
    if (m_options.count(name)) throw CliError("option --" + name + " given twice");
    m_options[name] = args[++i];
  }
}

std::string CliArgs::Text(const std::string& name) const {
  const auto it = m_options.find(name);
  if (it == m_options.end()) throw CliError("missing option --" + name);
  return it->second;
}

std::optional<std::string> CliArgs::OptionalText(const std::string& name) const {
  const auto it = m_options.find(name);
  if (it == m_options.end()) return std::nullopt;
  return it->second;
}

long long CliArgs::Int(const std::string& name, long long min, long long max) const {
  return ParseInteger(Text(name), "--" + name, min, max);
}

// The fallback is returned as given, without the min..max check.
long long CliArgs::IntOr(const std::string& name, long long fallback, long long min, long long max) const {
  return Has(name) ? Int(name, min, max) : fallback;
}

long long ParseInteger(const std::string& text, const std::string& what, long long min, long long max) {
  if (text.empty()) throw CliError(what + ": expected an integer, got nothing");
  // strtoll would also take leading blanks and a '+'.
  const std::size_t firstDigit = text[0] == '-' ? 1 : 0;
  if (firstDigit >= text.size() || text[firstDigit] < '0' || text[firstDigit] > '9')
    throw CliError(what + ": expected an integer, got \"" + text + "\"");
  // errno is cleared so that only this call's ERANGE shows an overflow, e.g. for
  // "99999999999999999999".
  errno = 0;
  char* end = nullptr;
  const long long v = std::strtoll(text.c_str(), &end, 10);
  if (errno != 0 || end == text.c_str() || *end != '\0')
    throw CliError(what + ": expected an integer, got \"" + text + "\"");
  // A value that parses can still fail here: "0" against 1..3 gets the range message.
  if (v < min || v > max)
    throw CliError(what + ": " + text + " is outside " + std::to_string(min) + ".." + std::to_string(max));
  return v;
}
