// Argument parsing for quillan-cli: "--name value" options and strict integers.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// A bad argument or input file: reported on stderr, exit status 2.
struct CliError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The thing asked for is not there (an unknown deal): reported on stderr,
// exit status 1.
struct CliNotFound : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class CliArgs {
 public:
  // Accepts only the given option names (without "--"); positional arguments are kept in order.
  CliArgs(const std::vector<std::string>& args, const std::vector<std::string>& allowedOptions);

  const std::vector<std::string>& Positional() const { return m_positional; }
  bool Has(const std::string& name) const { return m_options.count(name) != 0; }
  std::string Text(const std::string& name) const;  // throws when missing
  std::optional<std::string> OptionalText(const std::string& name) const;
  long long Int(const std::string& name, long long min, long long max) const;
  long long IntOr(const std::string& name, long long fallback, long long min, long long max) const;

 private:
  std::map<std::string, std::string> m_options;
  std::vector<std::string> m_positional;
};

// Whole-string decimal integer within [min, max]; throws CliError naming `what`.
long long ParseInteger(const std::string& text, const std::string& what, long long min, long long max);
