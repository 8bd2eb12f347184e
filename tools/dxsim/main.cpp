// dxsim: runs a script file against a simulated desktop and prints every
// operation of the run (see README.md), or re-saves a script file.
#include <iostream>
#include <string>
#include <vector>

#include "tools/dxsim/dxsim_commands.h"
#include "tools/dxsim/dxsim_exit_statuses.h"
#include "tools/dxsim/dxsim_options.h"
#include "texts/dxsim_texts.h"

int main(int argc, char** argv) {
  // All output here goes through iostreams, so the streams can drop their sync with C stdio.
  std::ios::sync_with_stdio(false);
  // The program name is dropped, so args[0] is the command word the parser expects.
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  const auto options = dx::ParseDxsimOptions(args, error);
  if (!options) {
    // Only usage errors go to standard error, with kExitUsage; everything else a command prints
    // goes to standard output.
    std::cerr << dx::dxsim_texts::kProgramName << ": " << error << '\n' << dx::dxsim_texts::kUsageHint;
    return dx::dxsim::kExitUsage;
  }
  int status = 0;
  switch (options->command) {
    // help_for picks the help of one command or, when it is Help, the overview.
    case dx::DxsimOptions::Command::Help: std::cout << dx::DxsimHelp(options->help_for); break;
    case dx::DxsimOptions::Command::Version: std::cout << dx::dxsim_texts::kProgramName << " " DX_VERSION "\n"; break;
    case dx::DxsimOptions::Command::Run: status = dx::RunScriptFile(*options, std::cout); break;
    case dx::DxsimOptions::Command::Resave: status = dx::ResaveScriptFile(*options, std::cout); break;
    case dx::DxsimOptions::Command::Check: status = dx::CheckScriptFile(*options, std::cout); break;
  }
  // Flushed before returning so all output is written before the process exits with the command's
  // status.
  std::cout.flush();
  return status;
}
