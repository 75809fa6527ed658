// The long chaos soak:   korvo-soak [steps] [seed]
//                        korvo-soak --replay SEED 'Kind:a:b Kind:a:b ...'
// Prints the figures at the end; on a broken invariant, the episode's seed, the step and the
// shortest sequence of steps that still breaks it, and exits with 1.
#include <QApplication>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>

#include "soak_run.h"

namespace {

int Replay(uint64_t seed, const std::string& text) {
  const std::vector<soak::Step> steps = soak::DecodeList(text);
  const soak::RunResult result = soak::Replay(seed, steps);
  for (size_t i = 0; i < result.steps.size(); ++i) std::cout << i << ". " << soak::Describe(result.steps[i]) << "\n";
  soak::PrintFigures(std::cout, result.figures);
  if (!result.violation) {
    std::cout << "no invariant broken\n";
    return 0;
  }
  std::cout << "step " << result.violation->step << " breaks:\n  " << result.violation->what << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() >= 4 && args[1] == "--replay") return Replay(args[2].toULongLong(), args[3].toStdString());
  if (args.size() >= 2 && (args[1] == "-h" || args[1] == "--help")) {
    std::cout << "usage: korvo-soak [steps] [seed]\n       korvo-soak --replay SEED 'Kind:a:b ...'\n";
    return 0;
  }
  soak::SoakOptions options;
  options.steps = args.size() > 1 ? args[1].toLongLong() : 100000;
  options.seed = args.size() > 2 ? args[2].toULongLong() : 1;
  options.progress = &std::cout;
  std::cout << "chaos soak: " << options.steps << " steps, seed " << options.seed << std::endl;
  const auto start = std::chrono::steady_clock::now();
  const soak::SoakResult result = soak::RunSoak(options);
  const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (result.failure) soak::PrintFailure(std::cout, *result.failure);
  soak::PrintFigures(std::cout, result.figures);
  std::cout << "wall time " << static_cast<long long>(seconds) << " s" << std::endl;
  return result.failure ? 1 : 0;
}
