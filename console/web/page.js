// The page's side of the web terminal: the grid of text, the keys pressed, the bell and the
// end. It runs before the program starts, inside the program's own script.
var thymewisePage = (function () {
  'use strict';
  var rows = 25;
  var columns = 80;
  var screen = document.getElementById('screen');
  var grid = document.getElementById('rows');
  var cursor = document.getElementById('cursor');
  var rowElements = [];
  var keys = [];
  var wakeProgram = null;
  var sound = null;

  for (var r = 0; r < rows; ++r) {
    var row = document.createElement('div');
    row.textContent = ' '.repeat(columns);
    grid.appendChild(row);
    rowElements.push(row);
  }

  // The largest whole font size at which all 80 x 25 cells fit the window.
  function fit() {
    var probe = document.getElementById('probe');
    var width = probe.getBoundingClientRect().width / columns / 100;  // a cell per pixel of font
    var below = document.getElementById('below').getBoundingClientRect().height;
    var byWidth = (window.innerWidth - 16) / (columns * width);
    var byHeight = (window.innerHeight - below - 16) / rows;
    var size = Math.max(6, Math.floor(Math.min(byWidth, byHeight)));
    document.documentElement.style.setProperty('--cell', size + 'px');
  }
  window.addEventListener('resize', fit);
  fit();
  document.getElementById('again').addEventListener('click', function () { location.reload(); });

  // Browsers let a page make sound only after the user has pressed something on it.
  function beep() {
    try {
      if (!sound) sound = new AudioContext();
      var tone = sound.createOscillator();
      var level = sound.createGain();
      level.gain.value = 0.05;
      tone.frequency.value = 880;
      tone.connect(level).connect(sound.destination);
      tone.start();
      tone.stop(sound.currentTime + 0.08);
    } catch (e) {
      sound = null;
    }
  }

  // Keys the browser keeps: reloading, full screen, its tools.
  function browserKey(event) {
    if (event.metaKey) return true;
    if (event.key === 'F5' || event.key === 'F11' || event.key === 'F12') return true;
    return event.ctrlKey && !event.altKey && event.key.length === 1 && !/[a-z]/i.test(event.key);
  }

  function press(key, code, modifiers) {
    keys.push([key, code, modifiers]);
    if (wakeProgram) {
      var wake = wakeProgram;
      wakeProgram = null;
      wake();
    }
  }

  // Ctrl-V or Cmd-V: the browser pastes, and the text comes as keys (a line break as Enter).
  function pasteKey(event) {
    return (event.ctrlKey || event.metaKey) && !event.altKey && event.key.toLowerCase() === 'v';
  }

  document.addEventListener('keydown', function (event) {
    if (document.body.classList.contains('ended')) return;
    if (event.isComposing || pasteKey(event)) return;
    var altGraph = event.getModifierState && event.getModifierState('AltGraph');
    var modifiers = (event.ctrlKey ? 1 : 0) | (event.altKey ? 2 : 0) |
                    (event.shiftKey ? 4 : 0) | (altGraph ? 8 : 0);
    if (!browserKey(event)) event.preventDefault();
    press(event.key, event.code, modifiers);
  });

  document.addEventListener('paste', function (event) {
    if (document.body.classList.contains('ended')) return;
    event.preventDefault();
    var text = event.clipboardData.getData('text/plain').replace(/\r\n?/g, '\n');
    Array.from(text).forEach(function (character) {
      press(character === '\n' ? 'Enter' : character, '', 0);
    });
  });

  return {
    takeKey: function (name, place, size) {
      if (keys.length === 0) return -1;
      var key = keys.shift();
      stringToUTF8(key[0], name, size);
      stringToUTF8(key[1], place, size);
      return key[2];
    },
    keyPressed: function () {
      if (keys.length > 0) return Promise.resolve();
      return new Promise(function (resolve) { wakeProgram = resolve; });
    },
    show: function (text, cursorRow, cursorColumn, form) {
      var lines = text.split('\n');
      for (var r = 0; r < rows; ++r) {
        if (rowElements[r].textContent !== lines[r]) rowElements[r].textContent = lines[r];
      }
      cursor.className = ['', 'line', 'block'][form];
      cursor.style.setProperty('--row', cursorRow - 1);
      cursor.style.setProperty('--column', Math.min(cursorColumn, columns) - 1);
      screen.dataset.shows = (Number(screen.dataset.shows) || 0) + 1;
    },
    bell: function (bells) {
      screen.dataset.bells = (Number(screen.dataset.bells) || 0) + bells;
      screen.classList.remove('bell');
      void screen.offsetWidth;  // starts the flash again
      screen.classList.add('bell');
      if (sound || navigator.userActivation && navigator.userActivation.hasBeenActive) beep();
    },
    ended: function () {
      document.body.classList.add('ended');
      cursor.className = '';
      document.getElementById('again').focus();
    },
  };
})();
