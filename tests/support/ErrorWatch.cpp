/*
 * Sorts log lines into errors and warnings, leaving out INFO, and at its end turns each error
 * still held into a test failure; warnings never fail a test.
 */
#include "support/ErrorWatch.h"

#include <gtest/gtest.h>

namespace pw {

ErrorWatch::ErrorWatch()
    : m_sink([this](Log::Level level, std::string_view line) {
          if (level != Log::Level::INFO) {
              (level == Log::Level::ERROR ? m_errors : m_warnings).emplace_back(line);
          }
      }) {}

ErrorWatch::~ErrorWatch() {
    for (const std::string& error : m_errors) {
        ADD_FAILURE() << "unexpected error: " << error;
    }
}

} // namespace pw
