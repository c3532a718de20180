#pragma once
// An environment variable set for a test's life and restored afterwards.

#include <QByteArray>
#include <QtGlobal>

class TEnvironmentValue {
 public:
  TEnvironmentValue(const char* name, const QByteArray& value) : Name(name), Old(qgetenv(name)), Had(qEnvironmentVariableIsSet(name)) {
    qputenv(name, value);
  }
  ~TEnvironmentValue() { Had ? qputenv(Name, Old) : qunsetenv(Name); }
  TEnvironmentValue(const TEnvironmentValue&) = delete;
  TEnvironmentValue& operator=(const TEnvironmentValue&) = delete;

 private:
  const char* Name;
  QByteArray Old;
  bool Had;
};
