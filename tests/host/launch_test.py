"""Starting the program: its options, and machines or installations that lack something."""

import http.server
import queue
import shutil
import signal
import threading
import unittest

from desktop import GAME_DIR, PATIENCE, ROOT, START_BUTTON, DesktopTest, wait_until

PROGRAM = GAME_DIR / "trick-exam"
FIRST_RUN = "[engine] store first_time=false"


class Launch(DesktopTest):
    def run_to_the_end(self, *command):
        self.environment.pop("JDK_JAVA_OPTIONS", None)
        game = self.spawn(*command)
        return game.wait_for_exit(), game.log

    def serve(self, body):
        """Returns the host of a new web server, and the queue of the paths it is asked for."""
        paths = queue.Queue()

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                paths.put(self.path)
                self.wfile.write(b"HTTP/1.0 200 OK\r\n\r\n" + body)

        server = self.enterContext(http.server.HTTPServer(("127.0.0.1", 0), Handler))
        threading.Thread(target=server.serve_forever, daemon=True).start()
        self.addCleanup(server.shutdown)
        return "%s:%d" % server.server_address, paths

    def test_help(self):
        for command in [ROOT / "play", PROGRAM]:
            status, output = self.run_to_the_end(command, "--help")
            self.assertEqual(status, 0)
            self.assertIn("--hidden-switch", "".join(output))

    def test_a_bad_option_is_named_in_one_line(self):
        for options in [["--fast"], ["--data-dir"], ["--data-dir", "--verbose"], ["--size", "640"],
                        ["--size", "0x0"], ["--size", "640x99999999999"],
                        ["--hidden-switch", "maybe"], ["--ip-echo-host", "http://localhost/"],
                        ["--geolocation-host", "localhost:65536"]]:
            with self.subTest(options):
                status, [line] = self.run_to_the_end(PROGRAM, *options)
                self.assertEqual(status, 2)
                self.assertIn(options[0], line)

    def test_no_display_is_one_line_with_the_reason(self):
        status, [line] = self.run_to_the_end("env", "-u", "DISPLAY", PROGRAM)
        self.assertEqual(status, 1)
        self.assertRegex(line, "no display.*x11 not available")

    def test_play_runs_from_any_folder_and_becomes_the_game(self):
        game = self.spawn("env", "--chdir", self.folder, ROOT / "play", "--verbose", "--data-dir",
                          "存档 😀")
        game.find_window()
        self.assertEqual(game.quit(), 0)
        self.assertTrue(any((self.folder / "存档 😀").iterdir()))

    def test_the_save_is_in_the_users_data_folder(self):
        self.assertIn(FIRST_RUN, self.start().log)
        self.environment["HOME"] = str(self.folder / "elsewhere")
        self.environment["XDG_DATA_HOME"] = str(self.folder / ".local/share")
        self.assertNotIn(FIRST_RUN, self.start().log)

    def test_the_save_belongs_to_the_first_copy_until_that_is_killed(self):
        first, second = self.start(), self.start()
        [complaint] = second.errors()
        self.assertIn("in use", complaint)
        first.quit(signal.SIGKILL)
        self.assertEqual((first.errors(), self.start().errors()), ([], []))

    def test_the_hosts_are_asked_and_the_hidden_switch_can_stay_off(self):
        ip_echo, _ = self.serve(b"203.0.113.7")
        geolocation, paths = self.serve(b"{}")
        game = self.start("--ip-echo-host", ip_echo, "--geolocation-host", geolocation,
                          "--hidden-switch", "off")
        self.assertIn("203.0.113.7", paths.get(timeout=PATIENCE))
        game.wait_for_scene("MenuScene")
        game.click(START_BUTTON)
        game.wait_for_scene("AnswerScene")

    def test_music_reaches_the_device_and_nothing_is_printed_unasked(self):
        recording = self.folder / "sound.raw"
        del self.environment["JDK_JAVA_OPTIONS"]
        self.environment.update(SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=str(recording))
        game = self.spawn(PROGRAM)
        wait_until(lambda: recording.exists() and any(recording.read_bytes()), "the music")
        self.assertEqual(game.quit(), 0)
        self.assertEqual([line for line in game.log if "disk" not in line
                          and str(recording) not in line], [])

    def test_without_a_sound_device_it_plays_on_and_still_names_bad_assets(self):
        copy = shutil.copytree(GAME_DIR, self.folder / "歪题考场")
        missing, damaged = ["sun.png", "AnswerBg.mp3"], ["cloud.png", "MainBg.mp3", "word.ttf"]
        for name in missing:
            (copy / "assets" / name).unlink()
        for name in damaged:
            asset = copy / "assets" / name
            asset.write_bytes(asset.read_bytes()[:30] + b"scribble" * 100)
        self.environment.update(SDL_AUDIODRIVER="alsa", AUDIODEV="absent")

        game = self.start(game_dir=copy)
        game.wait_for("[engine] no sound device")
        game.wait_for_scene("MenuScene")
        game.click(START_BUTTON)
        game.wait_for_scene("G01")
        self.assertEqual(game.quit(), 0)
        for name in missing + damaged:
            self.assertEqual(sum(name in line for line in game.errors()), 1, (name, game.errors()))
        self.assertFalse([line for line in game.log if "ALSA" in line])


if __name__ == "__main__":
    unittest.main()
