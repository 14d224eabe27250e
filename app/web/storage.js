// Put before the program (--pre-js): the book's data folder, where the
// desktop's would be, is kept in the browser's IndexedDB. It is filled from
// there before the book starts, and written back whenever the book has
// changed it (Module.lumoStoreData), one write at a time.
Module["preRun"] = [].concat(Module["preRun"] || [], function mountDataFolder() {
  const folder = "/home/web_user/.local/share/lumobook";
  FS.mkdirTree(folder);
  FS.mount(IDBFS, {}, folder);
  Module.lumoDataFolder = folder;
  let writing = false, again = false;
  Module.lumoStoreData = function store() {
    if (writing) {
      again = true;
      return;
    }
    writing = true;
    FS.syncfs(false, (error) => {
      writing = false;
      if (error) console.debug("the readings could not be kept in this browser's storage: " + error);
      if (again) {
        again = false;
        store();
      }
    });
  };
  addRunDependency("lumoDataFolder");
  FS.syncfs(true, (error) => {
    if (error) console.debug("the readings kept in this browser could not be read: " + error);
    removeRunDependency("lumoDataFolder");
  });
});
