"""A speech server for Orca that says nothing and writes each request to Orca's debug log, with
whether it cut short what was being said: what a person would hear, without a voice. The same
lines go at once to the file QUORVEL_HEARD names, which Orca's own log may hold back a while."""
import os

from orca import debug, speechserver

_heard = open(os.environ["QUORVEL_HEARD"], "a", buffering=1) if "QUORVEL_HEARD" in os.environ else None


def _tell(line):
    debug.println(debug.LEVEL_INFO, "HEARD" + line, True)
    if _heard is not None:
        _heard.write(line + "\n")


class SpeechServer(speechserver.SpeechServer):
    _server = None

    @staticmethod
    def getFactoryName():
        return "silent"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._server is None:
            SpeechServer._server = SpeechServer()
        return SpeechServer._server

    @staticmethod
    def shutdownActiveServers():
        pass

    def getInfo(self):
        return ["silent", "silent"]

    def getVoiceFamilies(self):
        return []

    def speak(self, text=None, acss=None, interrupt=True):
        if text:
            _tell("%s: %s" % (" (cutting short)" if interrupt else "", text))

    def speakCharacter(self, character, acss=None):
        _tell(" (character): %s" % character)

    def speakKeyEvent(self, event, acss=None):
        _tell(" (key): %s" % event.getKeyName())

    def stop(self):
        _tell(": (stop)")
